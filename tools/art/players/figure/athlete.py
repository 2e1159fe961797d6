"""A player in one of the three builds, at two levels of detail."""

import atlas
import skeleton
from common.gltf import Gltf
from figure import arms, head, helmet, legs, trunk
from figure.export import Shade, primitive
from figure.surface import join

_FAR_BELOW = 0.28
_KIT_SHARE = 0.5  # a uniform or number texture holds two kits
_DEFAULT_TEAM = "TeamData/knights"  # worn until the game dresses him


def _pieces(build, near):
    cloth = [trunk.jersey(build, near), legs.trousers(build, near), legs.socks(build, near)]
    gear = [legs.shoes(near), arms.hands(build, near, atlas.SWATCHES["glove"]),
            helmet.fittings(near, build.name == "Fat")]
    if near:
        cloth += [arms.wristbands(build)] + ([] if build.name == "Fat" else [legs.towel(build)])
    return {"cloth": join(cloth).shining(0.2), "gear": join(gear).shining(0.55), "shell": helmet.shell(near).shining(1),
            "skin": join([arms.arms(build, near), head.face(build, near)]).shining(0.6)}


def _slots(build, near):
    """The pieces in each material slot. The game dresses four slots of the medium build and two of the others."""
    if build.name != "Medium":
        return {0: ("cloth", "gear", "shell"), 1: ("skin",)}
    if not near:
        return {0: ("cloth", "gear", "shell"), 2: ("skin",)}
    return {0: ("cloth",), 1: ("gear",), 2: ("skin",), 3: ("shell",)}


def _body(gltf, build, near, materials):
    pieces = _pieces(build, near)
    shade = Shade(list(pieces.values()))
    return gltf.mesh("Body" if near else "BodyFar", [
        primitive(gltf, join([pieces[name] for name in names]), materials[names[0]], shade, slot,
                  1 if names == ("skin",) else _KIT_SHARE) for slot, names in _slots(build, near).items()])


def save(build, path):
    gltf = Gltf()
    skin = skeleton.add_skin(gltf, skeleton.add_nodes(gltf))
    # Cloth and helmet may share a slot, so its material is glossy and the cloth holds the shine back.
    uniform = _DEFAULT_TEAM + "/Jersey/Team"
    materials = {"cloth": gltf.material("Uniform", texture=uniform, roughness=0.3),
                 "gear": gltf.material("Gear", texture=uniform, roughness=0.3),
                 "shell": gltf.material("Helmet", texture=uniform, roughness=0.18),
                 "skin": gltf.material("Skin", texture="Players/Skins/Skin2", roughness=0.55)}
    name = gltf.material("Name", texture=_DEFAULT_TEAM + "/TeamName/TNAllPro", alpha="MASK")
    number = gltf.material("Number", texture="JerseyNumers/12", alpha="MASK")

    def numbers(near):
        patches = trunk.numbers(build, near)
        return gltf.mesh("Number" if near else "NumberFar", [primitive(gltf, patches, number, u_scale=_KIT_SHARE)])

    plates = gltf.mesh("NamePlate", [primitive(gltf, trunk.name_plates(build), name)])
    for node, near, far in (("Body", _body(gltf, build, True, materials), _body(gltf, build, False, materials)),
                            ("NamePlate", plates, -1), ("Number", numbers(True), numbers(False))):
        gltf.node(node, mesh=near, skin=skin, extras={"far_mesh": far, "far_below": _FAR_BELOW})
    gltf.save(path)
