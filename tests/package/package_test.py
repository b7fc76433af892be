#!/usr/bin/env python3
"""Builds the Debian package from a build folder and checks what a user would install.

The package must hold the program, its desktop entry, icon and metainfo in the standard
places, each valid; depend on the Debian runtime packages the program links; and the program
unpacked from it must run.
"""

import argparse
import os
import subprocess
import sys
import tempfile

APP_ID = "org.example.game15"
FILES = [
    "./usr/bin/game15",
    "./usr/share/applications/%s.desktop" % APP_ID,
    "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
    "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
]
DEPENDS = ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]
RECOMMENDS = ["libcanberra0", "libasound2", "sound-theme-freedesktop"]


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=True, **options).stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the configured and built build folder")
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        run("cpack", "-G", "DEB", "-B", folder, cwd=args.build)
        packages = [name for name in os.listdir(folder) if name.endswith(".deb")]
        if len(packages) != 1:
            print("FAILED: cpack made %s" % packages)
            return 1
        package = os.path.join(folder, packages[0])
        print("package:", packages[0])

        listing = run("dpkg-deb", "-c", package)
        paths = [line.split()[5] for line in listing.splitlines()]
        failures += ["missing " + path for path in FILES if path not in paths]

        depends = run("dpkg-deb", "-f", package, "Depends")
        print("Depends:", depends.strip())
        names = [item.split()[0] for item in depends.replace("|", ",").split(",") if item.strip()]
        failures += ["does not depend on " + name for name in DEPENDS if name not in names]
        recommends = run("dpkg-deb", "-f", package, "Recommends")
        print("Recommends:", recommends.strip())
        failures += ["does not recommend " + name for name in RECOMMENDS
                     if name not in recommends.replace(",", " ").split()]

        root = os.path.join(folder, "root")
        run("dpkg-deb", "-x", package, root)
        desktop = os.path.join(root, FILES[1][2:])
        result = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
        print("desktop-file-validate:", result.stdout.strip() or "no findings")
        if result.returncode != 0:
            failures.append("the desktop entry is not valid")
        metainfo = os.path.join(root, FILES[3][2:])
        result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo],
                                capture_output=True, text=True)
        print("appstreamcli validate:", result.stdout.strip())
        if result.returncode != 0:
            failures.append("the metainfo is not valid")

        program = os.path.join(root, FILES[0][2:])
        kind = run("file", "-b", program)
        print("the program:", kind.strip())
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60)
        if result.returncode != 1 or "no display" not in result.stderr:
            failures.append("the unpacked program did not run: status %d, %r"
                            % (result.returncode, result.stderr))
        else:
            print("the unpacked program runs and says, with no display:", result.stderr.strip())
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
