#!/usr/bin/env bash
# Builds the small Debian 12 guest that the guest tests boot, once, into BUILD/guest/base-HASH/:
# its kernel and initrd and an ext4 root image. HASH covers this recipe and the packages that the
# program's .deb depends on, so the cached base is built again only when one of them changes; the
# .deb itself, the agent and the tests are handed in at each boot (see run.sh) and need no rebuild.
#
# usage: build-guest.sh BUILD_FOLDER DEB   (prints the base's folder on its last line)
set -euo pipefail
build=$(realpath "$1")
deb=$2
mirror=http://deb.debian.org/debian

# The .deb's dependencies without their versions: a newer build of the program needs no new guest.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -e 's/[(|].*//' -e 's/ //g' | grep -v '^$' | sort -u | paste -sd, -)
packages=systemd,systemd-sysv,udev,dbus,libpam-systemd,udisks2,polkitd,linux-image-amd64,python3
packages+=,xvfb,xauth,xdotool,x11-utils,at-spi2-core,python3-pyatspi,dbus-x11,procps,util-linux
hash=$( (cat "$0"; echo "$packages,$depends") | sha256sum | cut -c1-16)
base="$build/guest/base-$hash"
if [[ -f "$base/ready" ]]; then
  echo "$base"
  exit 0
fi

echo "Building the guest (Debian 12, $mirror) into $base" >&2
rm -rf "$build"/guest/base-*
mkdir -p "$base"
root="$base/root"
trap 'rm -rf "$root"' EXIT
debootstrap --variant=minbase --include="$packages,$depends" bookworm "$root" "$mirror" >"$base/debootstrap.log" 2>&1 ||
  { tail -20 "$base/debootstrap.log" >&2; exit 1; }

echo quintrel-guest >"$root/etc/hostname"
cat >"$root/etc/fstab" <<'EOF'
/dev/vda / ext4 rw,noatime 0 1
host /mnt/host 9p trans=virtio,version=9p2000.L,ro,nofail 0 0
EOF
mkdir -p "$root/mnt/host"
chroot "$root" useradd --create-home --uid 1000 --shell /bin/bash tester
# The test user may mount, unmount and power off sticks and hold inhibitors, as a user at the
# desktop may; no password, no seat.
mkdir -p "$root/etc/polkit-1/rules.d"
cat >"$root/etc/polkit-1/rules.d/50-tester.rules" <<'EOF'
polkit.addRule(function(action, subject) {
  if (subject.user == "tester" &&
      (action.id.indexOf("org.freedesktop.udisks2.") == 0 ||
       action.id.indexOf("org.freedesktop.login1.inhibit") == 0))
    return polkit.Result.YES;
});
EOF
# The agent comes from the host's shared folder at every boot.
cat >"$root/etc/systemd/system/guest-agent.service" <<'EOF'
[Unit]
Description=Runs the host's commands sent over the virtio serial port
After=mnt-host.mount systemd-udevd.service dbus.service
Requires=mnt-host.mount

[Service]
ExecStart=/usr/bin/python3 /mnt/host/agent.py /dev/virtio-ports/quintrel.agent
Restart=always

[Install]
WantedBy=multi-user.target
EOF
chroot "$root" systemctl enable guest-agent.service >/dev/null 2>&1
# Nothing waits for a network or a login prompt that the guest never has.
chroot "$root" systemctl mask getty@tty1.service systemd-networkd-wait-online.service apt-daily.timer \
  apt-daily-upgrade.timer e2scrub_reap.service >/dev/null 2>&1 || true
chroot "$root" systemctl set-default multi-user.target >/dev/null 2>&1
chroot "$root" apt-get clean
# Drivers no test guest uses, to keep the image small.
rm -rf "$root"/lib/modules/*/kernel/drivers/{gpu,net/wireless,media,infiniband,staging,bluetooth,isdn} \
  "$root"/lib/modules/*/kernel/sound "$root"/usr/share/doc "$root"/usr/share/man "$root"/var/lib/apt/lists/*

cp "$(ls "$root"/boot/vmlinuz-* | tail -1)" "$base/vmlinuz"
cp "$(ls "$root"/boot/initrd.img-* | tail -1)" "$base/initrd.img"
size=$(($(du -sm "$root" | cut -f1) + 512))
mkfs.ext4 -q -F -L guest-root -d "$root" "$base/root.img" "${size}M"
touch "$base/ready"
echo "$base"
