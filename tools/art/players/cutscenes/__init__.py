"""The cut-scenes: who does what, and how it is filmed."""
