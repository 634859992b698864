"""The story's pages and the narrator who reads them out."""
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
from oven import rows  # noqa: E402

BOOK = ROOT / "assets" / "story" / "book"


def words(text):
    return re.sub(r"[^a-z']+", " ", text.replace("\\n", " ").lower()).split()


class StoryPages(unittest.TestCase):
    def test_every_page_says_what_the_narrator_reads(self):
        pages = {key: text for _, (key, text) in rows(BOOK / "story.texts", 2)}
        read = {name.removesuffix(".mp3"): spoken for _, (name, _, spoken, *_) in rows(BOOK / "story.voices", 3, 4)}
        self.assertEqual(pages.keys(), read.keys())
        for key, text in pages.items():
            with self.subTest(key):
                self.assertEqual(words(text), words(read[key]))


if __name__ == "__main__":
    unittest.main()
