"""The clips, the animator controllers and the animation table."""
