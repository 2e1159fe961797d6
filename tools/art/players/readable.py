"""JSON laid out for people: whatever fits on a line stays on one."""

import json

_WIDTH = 160


def readable_json(value, indent=""):
    text = json.dumps(value)
    if len(indent) + len(text) <= _WIDTH or not isinstance(value, (dict, list)):
        return text
    inner = indent + "  "
    if isinstance(value, dict):
        lines = [f"{inner}{json.dumps(key)}: {readable_json(item, inner)}" for key, item in value.items()]
        return "{\n" + ",\n".join(lines) + f"\n{indent}}}"
    if not any(isinstance(item, (dict, list)) for item in value):
        return text
    return "[\n" + ",\n".join(inner + readable_json(item, inner) for item in value) + f"\n{indent}]"
