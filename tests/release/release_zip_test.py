#!/usr/bin/env python3
"""The release zip writer: what a player unpacks, and that nothing of the
packing machine or moment gets into the bytes."""
import hashlib
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
import zlib

WRITER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lib" / "release_zip.py"
COMMIT_TIME = 1765600000  # 2025-12-13 04:26:40 UTC

FILES = {
    "marlovex.exe": b"MZ" + bytes(range(256)) * 40,
    "README.txt": "\ufeffMarlovex\r\n".encode("utf-8"),
    "使用说明.txt": "\ufeff使用说明\r\n".encode("utf-8"),
}


def write_files(folder, names, mode, mtime):
    for name in names:
        path = folder / name
        path.write_bytes(FILES[name])
        path.chmod(mode)
        os.utime(path, (mtime, mtime))


def run_writer(folder, out, epoch=COMMIT_TIME):
    return subprocess.run([sys.executable, str(WRITER), str(folder), str(out), str(epoch)],
                          capture_output=True, text=True)


class ReleaseZipTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def pack(self, name, order=tuple(FILES), mode=0o644, mtime=1_000_000_000, epoch=COMMIT_TIME):
        folder = self.root / name
        folder.mkdir()
        write_files(folder, order, mode, mtime)
        out = self.root / (name + ".zip")
        result = run_writer(folder, out, epoch)
        self.assertEqual(result.returncode, 0, result.stderr)
        return out

    def test_holds_the_files_and_their_sums_in_name_order(self):
        with zipfile.ZipFile(self.pack("a")) as archive:
            self.assertEqual(archive.namelist(),
                             ["README.txt", "marlovex.exe", "使用说明.txt", "SHA256SUMS"])
            for name, data in FILES.items():
                self.assertEqual(archive.read(name), data)
            sums = archive.read("SHA256SUMS").decode("utf-8").splitlines()
        self.assertEqual(sorted(sums),
                         sorted(f"{hashlib.sha256(d).hexdigest()}  {n}" for n, d in FILES.items()))

    def test_same_files_give_the_same_bytes_whoever_packs_them_and_when(self):
        first = self.pack("a", mode=0o644, mtime=1_000_000_000)
        second = self.pack("b", order=tuple(reversed(FILES)), mode=0o700, mtime=1_700_000_000)
        self.assertEqual(first.read_bytes(), second.read_bytes())

    def test_entries_are_dated_at_the_commit_in_utc(self):
        cases = [(COMMIT_TIME, (2025, 12, 13, 4, 26, 40)),
                 (0, (1980, 1, 1, 0, 0, 0))]  # zip dates start in 1980
        for epoch, expected in cases:
            with self.subTest(epoch=epoch), zipfile.ZipFile(self.pack(f"e{epoch}", epoch=epoch)) as z:
                self.assertEqual({info.date_time for info in z.infolist()}, {expected})

    def test_a_chinese_name_is_flagged_utf8_and_carries_the_unicode_path_field(self):
        with zipfile.ZipFile(self.pack("a")) as archive:
            for info in archive.infolist():
                if info.filename.isascii():
                    self.assertEqual((info.flag_bits & 0x800, info.extra), (0, b""))
                    continue
                self.assertTrue(info.flag_bits & 0x800)
                utf8 = info.filename.encode("utf-8")
                header, size, version, crc = struct.unpack("<HHBI", info.extra[:9])
                self.assertEqual((header, size, version, crc),
                                 (0x7075, 5 + len(utf8), 1, zlib.crc32(utf8)))
                self.assertEqual(info.extra[9:], utf8)

    def test_refuses_a_folder_that_is_not_release_files_alone(self):
        empty = self.root / "empty"
        empty.mkdir()
        has_sums = self.root / "has-sums"
        has_sums.mkdir()
        (has_sums / "SHA256SUMS").write_text("stale\n")
        for folder in (empty, has_sums):
            with self.subTest(folder=folder.name):
                out = self.root / (folder.name + ".zip")
                result = run_writer(folder, out)
                self.assertEqual(result.returncode, 2)
                self.assertIn("must hold the release files alone", result.stderr)
                self.assertFalse(out.exists())


if __name__ == "__main__":
    unittest.main()
