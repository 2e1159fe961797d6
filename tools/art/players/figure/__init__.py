"""The meshes: athletes, the coach and the ball."""
