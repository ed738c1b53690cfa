#include "creator/web_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>

namespace creator {

namespace {

// An encoder and the properties it is run with.
struct Encoder {
  const char* element;
  std::array<const char*, 2> properties;
};

struct VideoFormat {
  const char* mimeType;
  const char* fileName;
  const char* muxer;
  std::array<Encoder, 2> videoEncoders;  // the first one installed is used
  std::array<Encoder, 3> audioEncoders;
};

// WebM first: its encoders come with the plugins that play the player's
// clips. VP8 before VP9, which takes many times as long for a little less.
// The real-time deadline keeps a long clip within the time limit.
constexpr VideoFormat kVideoFormats[] = {
    {"video/webm",
     "video.webm",
     "webmmux",
     {{{"vp8enc", {"deadline=1"}}, {"vp9enc", {"deadline=1", "row-mt=true"}}}},
     {{{"vorbisenc", {}}, {"opusenc", {}}, {nullptr, {}}}}},
    {"video/mp4",
     "video.mp4",
     "mp4mux",
     {{{"x264enc", {"speed-preset=veryfast"}}, {nullptr, {}}}},
     {{{"avenc_aac", {}}, {"voaacenc", {}}, {"fdkaacenc", {}}}}},
};

constexpr std::chrono::seconds kInspectLimit{30};

struct ToolRun {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;  // -1 when it did not end by itself
  QByteArray out;
  QByteArray err;
};

// `tool` from the PATH, its arguments handed over one by one, never through
// a shell; stopped when it outlasts `limit`.
ToolRun RunTool(const QString& tool, const QStringList& arguments, std::chrono::milliseconds limit,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  ToolRun run;
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return run;
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  run.started = process.waitForStarted();
  if (!run.started) return run;
  if (!process.waitForFinished(int(limit.count()))) {
    run.timedOut = true;
    process.kill();
    process.waitForFinished();
  } else if (process.exitStatus() == QProcess::NormalExit) {
    run.exitCode = process.exitCode();
  }
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

bool IsInstalled(const char* element) {
  return RunTool(QStringLiteral("gst-inspect-1.0"), {QStringLiteral("--exists"), QLatin1String(element)}, kInspectLimit)
             .exitCode == 0;
}

template <std::size_t N>
const Encoder* FirstInstalled(const std::array<Encoder, N>& encoders) {
  for (const Encoder& encoder : encoders)
    if (encoder.element && IsInstalled(encoder.element)) return &encoder;
  return nullptr;
}

struct VideoEncoding {
  const VideoFormat* format = nullptr;
  const Encoder* video = nullptr;
  const Encoder* audio = nullptr;  // null for a clip without sound
};

// The first format whose muxer and video encoder are installed, and an audio
// encoder too when the clip has sound.
std::optional<VideoEncoding> ChooseEncoding(bool withSound) {
  for (const VideoFormat& format : kVideoFormats) {
    if (!IsInstalled(format.muxer)) continue;
    const Encoder* video = FirstInstalled(format.videoEncoders);
    const Encoder* audio = withSound ? FirstInstalled(format.audioEncoders) : nullptr;
    if (video && (audio || !withSound)) return VideoEncoding{&format, video, audio};
  }
  return std::nullopt;
}

struct ClipStreams {
  bool hasVideo = false;
  bool hasSound = false;
};

// GStreamer's own look at the file; its report is read in the C locale, in
// which its words are fixed.
ClipStreams DiscoverStreams(const QString& path) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  const ToolRun run = RunTool(QStringLiteral("gst-discoverer-1.0"), {path}, kInspectLimit, environment);
  if (run.exitCode != 0 || run.out.contains("An error was encountered")) return {};
  return {run.out.contains(" video #"), run.out.contains(" audio #")};
}

void AddElement(QStringList& pipeline, const Encoder& encoder) {
  pipeline << QLatin1String(encoder.element);
  for (const char* property : encoder.properties)
    if (property) pipeline << QLatin1String(property);
}

// gst-launch-1.0's arguments; each path is one argument of its own, which
// the tool takes whole, blanks and all.
QStringList TranscodingPipeline(const QString& in, const QString& out, const VideoEncoding& encoding) {
  QStringList pipeline = {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + in,
                          QStringLiteral("!"), QStringLiteral("decodebin"), QStringLiteral("name=decoded"),
                          // The converters come first: the decoder's streams are
                          // linked by what each branch accepts.
                          QStringLiteral("decoded."), QStringLiteral("!"), QStringLiteral("videoconvert"),
                          QStringLiteral("!"), QStringLiteral("queue"), QStringLiteral("!")};
  AddElement(pipeline, *encoding.video);
  pipeline << QStringLiteral("!") << QLatin1String(encoding.format->muxer) << QStringLiteral("name=muxed")
           << QStringLiteral("!") << QStringLiteral("filesink") << QStringLiteral("location=") + out;
  if (encoding.audio) {
    pipeline << QStringLiteral("decoded.") << QStringLiteral("!") << QStringLiteral("audioconvert")
             << QStringLiteral("!") << QStringLiteral("audioresample") << QStringLiteral("!") << QStringLiteral("queue")
             << QStringLiteral("!");
    AddElement(pipeline, *encoding.audio);
    pipeline << QStringLiteral("!") << QStringLiteral("muxed.");
  }
  return pipeline;
}

// The first error gst-launch-1.0 tells, without the element it came from.
QString FirstProblem(const QByteArray& err) {
  for (const QByteArray& line : err.split('\n')) {
    if (!line.startsWith("ERROR") && !line.startsWith("WARNING: erroneous pipeline")) continue;
    const QString text = QString::fromLocal8Bit(line);
    const qsizetype from = text.indexOf(QLatin1String("from element "));
    const qsizetype reason = text.indexOf(QLatin1String(": "), from < 0 ? 0 : from + 13);
    return (reason < 0 ? text : text.mid(reason + 2)).trimmed();
  }
  return QString::fromLocal8Bit(err).trimmed();
}

struct Encoded {
  QByteArray bytes;
  QString problem;  // empty on success
};

Encoded RunPipeline(const QStringList& pipeline, const QString& out, std::chrono::seconds limit) {
  const ToolRun run = RunTool(QStringLiteral("gst-launch-1.0"), pipeline, limit);
  //: Follows "The video could not be converted: ".
  if (run.timedOut)
    return {QByteArray(),
            QCoreApplication::translate("creator::WebMedia", "encoding took longer than %1 s and was stopped.")
                .arg(limit.count())};
  QFile file(out);
  if (run.exitCode != 0 || !file.open(QIODevice::ReadOnly) || file.size() == 0)
    return {QByteArray(), FirstProblem(run.err)};
  return {file.readAll(), QString()};
}

bool HasGStreamerTools() {
  for (const char* tool : {"gst-launch-1.0", "gst-inspect-1.0", "gst-discoverer-1.0"})
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return false;
  return true;
}

WebMediaResult LeftOut(const QString& why) { return {std::nullopt, why}; }

}  // namespace

WebMediaResult VideoForWeb(const QString& path, std::chrono::seconds limit) {
  if (!HasGStreamerTools())
    return LeftOut(QCoreApplication::translate(
        "creator::WebMedia",
        "GStreamer's tools, which convert videos for web pages, are not installed (packages gstreamer1.0-tools and "
        "gstreamer1.0-plugins-base-apps)."));
  // Which encoders there are is asked first: without one, what the file
  // holds does not matter.
  if (!ChooseEncoding(false))
    return LeftOut(QCoreApplication::translate(
        "creator::WebMedia",
        "No encoder for a video format that browsers play is installed: WebM needs the package "
        "gstreamer1.0-plugins-good, MP4 the package gstreamer1.0-plugins-ugly."));
  const ClipStreams streams = DiscoverStreams(path);
  if (!streams.hasVideo)
    return LeftOut(QCoreApplication::translate("creator::WebMedia", "The file is not a video that can be played."));
  const std::optional<VideoEncoding> encoding = ChooseEncoding(streams.hasSound);
  if (!encoding)
    return LeftOut(QCoreApplication::translate(
        "creator::WebMedia", "No encoder for the video's sound is installed (Vorbis for WebM, AAC for MP4)."));

  QTemporaryDir work;
  const QString out = work.filePath(QLatin1String(encoding->format->fileName));
  Encoded encoded = RunPipeline(TranscodingPipeline(path, out, *encoding), out, limit);
  if (!encoded.problem.isEmpty())
    return LeftOut(
        QCoreApplication::translate("creator::WebMedia", "The video could not be converted: %1").arg(encoded.problem));
  return {WebMedia{QLatin1String(encoding->format->mimeType), std::move(encoded.bytes)}, QString()};
}

std::optional<WebMedia> SoundAsOgg(const QByteArray& wave, std::chrono::seconds limit) {
  QTemporaryDir work;
  const QString in = work.filePath(QStringLiteral("sound.wav"));
  const QString out = work.filePath(QStringLiteral("sound.ogg"));
  QFile file(in);
  if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) return std::nullopt;
  file.close();
  const QStringList pipeline = {QStringLiteral("-q"),
                                QStringLiteral("filesrc"),
                                QStringLiteral("location=") + in,
                                QStringLiteral("!"),
                                QStringLiteral("wavparse"),
                                QStringLiteral("!"),
                                QStringLiteral("audioconvert"),
                                QStringLiteral("!"),
                                QStringLiteral("vorbisenc"),
                                QStringLiteral("!"),
                                QStringLiteral("oggmux"),
                                QStringLiteral("!"),
                                QStringLiteral("filesink"),
                                QStringLiteral("location=") + out};
  Encoded encoded = RunPipeline(pipeline, out, limit);
  if (!encoded.problem.isEmpty()) return std::nullopt;
  return WebMedia{QStringLiteral("audio/ogg"), std::move(encoded.bytes)};
}

}  // namespace creator
