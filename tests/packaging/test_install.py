"""cmake --install puts the game where a desktop finds it: the program, its desktop entry, the icons at the
usual hicolor sizes and the AppStream metainfo, and the desktop's own validators accept them.

Needs desktop-file-validate (desktop-file-utils) and appstreamcli (appstream), which tools/install-deps.sh
installs; elsewhere than in CI a machine without them skips (exit 77)."""
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

APP_ID = "org.example.ZibboRure"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
TOOLS = ("desktop-file-validate", "appstreamcli")


def png_header(path):
    """Width, height, bit depth and colour type of a PNG file."""
    with open(path, "rb") as f:
        data = f.read(33)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">IIBB", data[16:26])


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=120)


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="zibbo-install-")
        installed = run(os.environ["CMAKE_COMMAND"], "--install", os.environ["ZIBBO_BUILD_DIR"], "--prefix", cls.prefix)
        assert installed.returncode == 0, installed.stdout + installed.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_program_is_in_bin(self):
        self.assertTrue(os.access(self.path("bin", "zibbo-rure"), os.X_OK))

    def test_icons_at_every_hicolor_size(self):
        for size in ICON_SIZES:
            with self.subTest(size):
                width, height, depth, colour = png_header(
                    self.path("share", "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png"))
                self.assertEqual((width, height, depth, colour), (size, size, 8, 6), "RGBA at its size")

    def test_desktop_entry_starts_the_installed_program_with_its_icon(self):
        entry_path = self.path("share", "applications", APP_ID + ".desktop")
        checked = run("desktop-file-validate", entry_path)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(entry_path, encoding="utf-8")
        section = entry["Desktop Entry"]
        self.assertTrue(os.access(self.path("bin", section["Exec"].split()[0]), os.X_OK))
        self.assertEqual(section["Icon"], APP_ID)
        self.assertIn("Game", section["Categories"].split(";"))

    def test_metainfo_is_valid_with_captions_and_a_content_rating(self):
        metainfo = self.path("share", "metainfo", APP_ID + ".metainfo.xml")
        for command in (("validate", "--no-net", metainfo), ("validate-tree", "--no-net", self.prefix)):
            with self.subTest(command[0]):
                checked = run("appstreamcli", *command)
                self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), APP_ID + ".desktop")
        screenshots = component.findall("screenshots/screenshot")
        self.assertTrue(screenshots)
        for screenshot in screenshots:
            self.assertTrue((screenshot.findtext("caption") or "").strip(), "every screenshot has a caption")
        rating = component.find("content_rating[@type='oars-1.1']")
        self.assertIsNotNone(rating)
        self.assertTrue(rating.findall("content_attribute"), "the rating says what the game shows")


if __name__ == "__main__":
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing and not os.environ.get("CI"):
        print("skipped: no " + ", ".join(missing) + " (tools/install-deps.sh installs them)")
        sys.exit(77)
    unittest.main()
