"""The price adviser on a screen with room beside the main window: see adviser_place."""

from adviser_place import test_wide
from desktop import run

run(test_wide, screen=(1920, 1080))
