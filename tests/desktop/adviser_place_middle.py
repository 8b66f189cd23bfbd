"""The price adviser on a screen with no room beside the main window but room to cover only part
of it: see adviser_place."""

from adviser_place import test
from desktop import run

run(test, screen=(1280, 800))
