# Shared by the scripts that try Brightquill on a fresh Debian 12: makes a
# minimal chroot from this machine's own apt sources, runs commands in it, and
# takes it down again. Source it; needs root and debootstrap.

SUITE=bookworm

# "URI suite component" for each Debian archive this machine's apt reads.
apt_archives() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' | sort -u
}

# The archive that holds Debian 12 itself.
base_archive() {
  apt_archives | awk -v suite="$SUITE" '$2 == suite { print $1; exit }'
}

# make_chroot DIR: a minbase Debian 12 in DIR, with the same archives (updates
# and security too) as this machine, and nothing else installed.
make_chroot() {
  local root=$1 archive
  archive=$(base_archive)
  if [ -z "$archive" ]; then
    echo "no $SUITE archive in this machine's apt sources" >&2
    return 1
  fi
  debootstrap --variant=minbase "$SUITE" "$root" "$archive" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log" >&2
    return 1
  }
  apt_archives | awk '{ print "deb " $1 " " $2 " " $3 }' >"$root/etc/apt/sources.list"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The certificate authorities this machine adds to Debian's (a network that
  # inspects TLS has one), so that npm reaches its registry from the chroot as
  # it does from here; ca-certificates takes them in when it is installed.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666
  mount -t tmpfs tmpfs "$root/dev/shm"
}

# in_chroot DIR COMMAND...: runs COMMAND as root in DIR with a clean environment;
# node trusts the system's certificate authorities, as Debian's other programs do.
in_chroot() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt "$@"
}

# remove_chroot DIR: unmounts what make_chroot mounted and deletes DIR.
remove_chroot() {
  local root=$1 mnt
  [ -d "$root" ] || return 0
  for mnt in dev/shm dev/pts dev sys proc; do
    mountpoint -q "$root/$mnt" && umount -l "$root/$mnt"
  done
  rm -rf --one-file-system "$root" "$root.debootstrap.log"
}
