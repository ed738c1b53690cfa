#!/usr/bin/env bash
# Makes the sample quiz's pictures, sounds, tune and video from nothing but
# Debian tools (ImageMagick, sox, ffmpeg, python3). The outputs are committed;
# run this again only to change them.
set -euo pipefail

SAMPLES="$(cd "$(dirname "$0")/../samples" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$SAMPLES"/{pictures,icons,sounds,tunes,video}

# The Sun and its eight planets in a row, with their orbits as arcs. An 8-bit
# run-length-encoded BMP keeps the file small.
convert -size 400x260 xc:'#0b1030' \
  -fill none -stroke '#3a4470' -strokewidth 1 \
  -draw 'circle -40,130 60,130'   -draw 'circle -40,130 95,130' \
  -draw 'circle -40,130 130,130'  -draw 'circle -40,130 165,130' \
  -draw 'circle -40,130 215,130'  -draw 'circle -40,130 275,130' \
  -draw 'circle -40,130 330,130'  -draw 'circle -40,130 375,130' \
  -stroke none \
  -fill '#ffd21f' -draw 'circle -40,130 40,130' \
  -fill '#b3a79a' -draw 'circle 60,130 64,130' \
  -fill '#e8c27a' -draw 'circle 95,130 102,130' \
  -fill '#3d7bff' -draw 'circle 130,130 137,130' \
  -fill '#d2502d' -draw 'circle 165,130 170,130' \
  -fill '#d9a46a' -draw 'circle 215,130 235,130' \
  -fill '#e6d08f' -draw 'circle 275,130 292,130' \
  -fill none -stroke '#c9b98a' -strokewidth 2 -draw 'ellipse 275,130 28,6 0,360' -stroke none \
  -fill '#9fe3ea' -draw 'circle 330,130 341,130' \
  -fill '#4666e8' -draw 'circle 375,130 386,130' \
  -fill white -draw 'point 30,20' -draw 'point 120,40' -draw 'point 200,25' \
  -draw 'point 290,50' -draw 'point 360,18' -draw 'point 80,230' -draw 'point 250,240' \
  -draw 'point 340,215' -draw 'point 180,210' \
  +dither -colors 16 -type Palette -compress RLE BMP3:"$SAMPLES/pictures/solar_system.bmp"

# A yellow five-pointed star, in the two sizes a desktop asks an icon for.
STAR='polygon 16,1 20,11 31,12 23,19 26,30 16,24 6,30 9,19 1,12 12,11'
convert -size 32x32 xc:none -fill '#ffcc00' -stroke '#b07800' -strokewidth 1 -draw "$STAR" "$WORK/star32.png"
convert "$WORK/star32.png" -resize 16x16 "$WORK/star16.png"
convert "$WORK/star16.png" "$WORK/star32.png" "$SAMPLES/icons/star.ico"

# A bell: one strike is a few inharmonic partials dying away; three strikes
# in a row, 0.8 s each.
sox -R -n -r 11025 -b 16 -c 1 "$WORK/strike.wav" \
  synth 0.8 sine 880 sine mix 2200 sine mix 3280 sine mix 1320 \
  fade l 0.003 0.8 0.79 gain -n -3
sox -R "$WORK/strike.wav" "$WORK/strike.wav" "$WORK/strike.wav" "$SAMPLES/sounds/bell.wav"

# An ascending C major scale, C4 to C5, as a one-track Standard MIDI File.
python3 - "$SAMPLES/tunes/scale.mid" <<'PY'
import struct, sys

def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)

TICKS = 480                      # per quarter note
events = bytearray()
events += var_len(0) + bytes([0xFF, 0x51, 3]) + (500000).to_bytes(3, "big")  # 120 bpm
events += var_len(0) + bytes([0xC0, 0])                                      # piano
for note in (60, 62, 64, 65, 67, 69, 71, 72):
    events += var_len(0) + bytes([0x90, note, 90])
    events += var_len(TICKS * 3 // 4) + bytes([0x80, note, 0])
events += var_len(0) + bytes([0xFF, 0x2F, 0])                               # end of track
with open(sys.argv[1], "wb") as f:
    f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
    f.write(b"MTrk" + struct.pack(">I", len(events)) + events)
PY

# A small blue circle going once round a large yellow one, 3.5 s, MJPEG in AVI.
R=45; PERIOD=3.5
BX="(80+$R*cos(2*PI*T/$PERIOD))"; BY="(60+$R*sin(2*PI*T/$PERIOD))"
SUN="lte(hypot(X-80,Y-60),22)"; PLANET="lte(hypot(X-$BX,Y-$BY),7)"
ffmpeg -loglevel error -y -f lavfi -i "color=c=black:s=160x120:r=12:d=$PERIOD" \
  -vf "format=gbrp,geq=r='if($PLANET,40,if($SUN,255,0))':g='if($PLANET,90,if($SUN,220,0))':b='if($PLANET,255,if($SUN,0,0))'" \
  -c:v mjpeg -q:v 6 -pix_fmt yuvj420p -an "$SAMPLES/video/orbit.avi"

# The Moon with a few craters, as a placeable Windows metafile.
python3 - "$SAMPLES/pictures/moon.wmf" <<'PY'
import math, struct, sys

SIZE = 160
records = []
def record(function, *params):
    records.append(struct.pack("<IH", 3 + len(params), function) + struct.pack(f"<{len(params)}H", *params))
def colorref(r, g, b):
    return (b << 16 | g << 8 | r)
def solid_brush(r, g, b):
    c = colorref(r, g, b)
    record(0x02FC, 0, c & 0xFFFF, c >> 16, 0)          # CreateBrushIndirect
def disc(left, top, right, bottom):
    # A filled polygon of 48 sides: libwmf's picture device draws the
    # metafile Ellipse record as an outline only.
    cx, cy = (left + right) / 2, (top + bottom) / 2
    rx, ry = (right - left) / 2, (bottom - top) / 2
    points = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        points += [round(cx + rx * math.cos(a)), round(cy + ry * math.sin(a))]
    record(0x0324, 48, *points)                        # Polygon

record(0x020B, 0, 0)                                   # SetWindowOrg y, x
record(0x020C, SIZE, SIZE)                             # SetWindowExt y, x
record(0x02FA, 5, 0, 0, 0, 0)                          # CreatePenIndirect: no pen (object 0)
record(0x012D, 0)
solid_brush(11, 16, 48)                                # night sky (object 1)
record(0x012D, 1)
record(0x041B, SIZE, SIZE, 0, 0)                       # Rectangle
solid_brush(205, 205, 195)                             # the Moon (object 2)
record(0x012D, 2)
disc(20, 20, 140, 140)
solid_brush(150, 150, 140)                             # craters (object 3)
record(0x012D, 3)
disc(45, 50, 70, 75)
disc(90, 40, 105, 55)
disc(80, 90, 115, 125)
disc(40, 100, 55, 115)
records.append(struct.pack("<IH", 3, 0))               # EOF

body = b"".join(records)
max_record = max(len(r) for r in records) // 2
header = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(body)) // 2, 4, max_record, 0)
placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, SIZE, SIZE, 96, 0)
checksum = 0
for (word,) in struct.iter_unpack("<H", placeable):
    checksum ^= word
with open(sys.argv[1], "wb") as f:
    f.write(placeable + struct.pack("<H", checksum) + header + body)
PY

ls -l "$SAMPLES"/pictures "$SAMPLES"/icons "$SAMPLES"/sounds "$SAMPLES"/tunes "$SAMPLES"/video
