"""Where each piece of a figure lies in its textures, as (left, top, right, bottom) shares of the picture.

A uniform texture holds two kits side by side, the light one on the left; the regions here are shares of one kit.
Around a limb or the trunk u starts on the inner (left) side and passes the front at 1/4 and the back at 3/4.
"""

JERSEY = (0.01, 0.01, 0.49, 0.33)
SLEEVE = (0.01, 0.36, 0.49, 0.49)
TROUSERS = (0.01, 0.52, 0.49, 0.77)
SOCK = (0.01, 0.80, 0.23, 0.99)
CLEAT = (0.27, 0.80, 0.49, 0.99)
HELMET = (0.51, 0.01, 0.99, 0.49)

# The heights in the model, or the distances down the arm, at a region's top and bottom.
JERSEY_SPAN = (1.77, 1.10)
SLEEVE_SPAN = (0.13, -0.21)
TROUSERS_SPAN = (1.17, 0.45)
SOCK_SPAN = (0.52, 0.10)
HEAD_SPAN = (0.125, -0.135)

# Flat colours.
SWATCHES = {name: (0.52 + 0.16 * (i % 3), 0.52 + 0.24 * (i // 3), 0.68 + 0.16 * (i % 3), 0.76 + 0.24 * (i // 3))
            for i, name in enumerate(("mask", "glove", "padding", "white", "trim"))}

# In a skin texture.
FACE = (0.0, 0.0, 1.0, 0.62)
ARM = (0.02, 0.66, 0.60, 0.98)
PLAIN_SKIN = (0.68, 0.70, 0.96, 0.96)
