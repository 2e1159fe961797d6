"""The textures: uniforms, skins and jersey numbers."""
