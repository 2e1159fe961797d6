"""Gathers the clips and writes them as the animations of a glTF file."""

import numpy as np

import skeleton
from common.gltf import Gltf
from motion import catching, gaits, gestures, kicking, passing, stances, tackling
from motion.solver import solve


def player_clips():
    return {name: clip for theme in (gaits, stances, passing, catching, tackling, kicking, gestures)
            for name, clip in theme.clips().items()}


def _channel(node, kind, times, values):
    if np.ptp(values, axis=0).max() < 1e-5:
        return node, kind, times[[0, -1]], values[[0, -1]]
    return node, kind, times, values


def add_clips(gltf, nodes, clips):
    for name, clip in clips.items():
        events = [{"time": round(time, 3), "name": event, "value": 0}
                  for event, time in sorted(clip.events.items(), key=lambda item: item[1])]
        channels = [_channel(nodes[node], kind, clip.times, values)
                    for (node, kind), values in solve(clip.channels).items()]
        gltf.animation(name, channels, {"loop": clip.loop, "events": events})


def save(clips, path):
    gltf = Gltf()
    add_clips(gltf, skeleton.add_nodes(gltf), clips)
    gltf.save(path)
