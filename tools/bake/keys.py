"""A rig's keyframes, from the sheet's terms (clockwise, y down, clips that build on clips) to the engine's."""
import json

from oven import BakeError

EASES = ("smooth", "linear", "step", "in", "out", "back")
BONE_CHANNELS = ("rotate", "move", "scale")
SLOT_CHANNELS = ("picture", "alpha")
FIELDS = {"length", "with", "bones", "slots", "partial"}


def animations(source, rig):
    clips = _clips(source)
    played = {name: _flattened(source, clips, name) for name in clips if not name.startswith("_")}
    every_channel = dict.fromkeys(channel for _, channels in played.values() for channel in channels)
    result = []
    for name, (length, channels) in played.items():
        where = f'{source}: "{name}"'
        if length <= 0:
            raise BakeError(where, "an animation needs a length above 0")
        timelines = [_timeline(where, rig, *channel, keys) for channel, keys in channels.items()]
        # Poses are not reset between animations, so each must put back what the others move.
        at_rest = [] if clips[name].get("partial") else [channel for channel in every_channel if channel not in channels]
        timelines += [_timeline(str(source), rig, *channel, []) for channel in at_rest]
        result.append({"name": name, "length": length, "timelines": timelines})
    return result


def _clips(source):
    try:
        clips = json.loads(source.read_text())
    except (OSError, ValueError) as error:
        raise BakeError(source, error) from None
    included = [_clips(source.parent / file) for file in clips.pop("include", [])]
    return {name: clip for table in (*included, clips) for name, clip in table.items()}


def _flattened(source, clips, name):
    """A clip's (length, {(target, channel): keys}). Its own channels replace those of the clips that it plays."""
    if name not in clips:
        raise BakeError(source, f'no clip is called "{name}"')
    clip, length, channels = clips[name], 0, {}
    if unknown := clip.keys() - FIELDS:
        raise BakeError(f'{source}: "{name}"', f'unknown field "{unknown.pop()}"')
    for part in clip.get("with", []):
        part = {"play": part} if isinstance(part, str) else part
        end, played = _placed(*_flattened(source, clips, part["play"]), part)
        length = max(length, end)
        for channel, keys in played.items():
            channels[channel] = _overlaid(channels.get(channel, []), keys)
    for kind in ("bones", "slots"):
        for target, own in clip.get(kind, {}).items():
            channels.update(((target, channel), keys) for channel, keys in own.items())
    last_key = max((keys[-1][0] for keys in channels.values() if keys), default=0)
    return clip.get("length", max(length, last_key)), channels


def _placed(length, channels, part):
    start, speed, times = part.get("at", 0), part.get("speed", 1), part.get("times", 1)
    return start + times * length / speed, {
        (part.get("prefix", "") + target, channel):
            [[start + (turn * length + time) / speed, *rest] for turn in range(times)
             for time, *rest in (_mirrored(channel, keys) if part.get("mirror") else keys)]
        for (target, channel), keys in channels.items()}


def _mirrored(channel, keys):
    return [[time, -first, *rest] for time, first, *rest in keys] if channel in ("rotate", "move") else keys


def _overlaid(below, above):
    """`above` takes over from its first key to its last."""
    if not above:
        return below
    return [key for key in below if key[0] < above[0][0]] + above + [key for key in below if key[0] > above[-1][0]]


def _timeline(where, rig, target, channel, keys):
    if channel not in BONE_CHANNELS + SLOT_CHANNELS:
        raise BakeError(where, f'unknown channel "{channel}" of "{target}"')
    kind, table = ("bone", rig.bones) if channel in BONE_CHANNELS else ("slot", rig.slots)
    if target not in table:
        raise BakeError(where, f'unknown {kind} "{target}"')
    if any(later[0] < earlier[0] - 1e-6 for earlier, later in zip(keys, keys[1:])):
        raise BakeError(where, f'the times of "{target}" {channel} run backwards')
    if not keys or keys[0][0] > 0:
        keys = [[0, *_at_rest(rig, target, channel)], *keys]
    return {"target": list(table).index(target), "channel": channel,
            "keys": [number for key in keys for number in _key(f'{where}, "{target}" {channel}', rig, target, channel, key)]}


def _at_rest(rig, target, channel):
    if channel in BONE_CHANNELS:
        return {"rotate": [0], "move": [0, 0], "scale": [1, 1]}[channel]
    slot = rig.slots[target]
    return [slot.setup_picture() if channel == "picture" else slot.alpha()]


def _key(where, rig, target, channel, key):
    """Four numbers: the time, two values, and the ease that leads to them."""
    time, *values = key
    if channel == "picture":
        names = ["", *rig.slots[target].names()]
        if values[0] not in names:
            raise BakeError(where, f'unknown picture "{values[0]}"')
        return time, names.index(values[0]) - 1, 0, EASES.index("step")
    ease = values.pop() if values and isinstance(values[-1], str) else "smooth"
    if ease not in EASES or len(values) not in {"move": (2,), "scale": (1, 2)}.get(channel, (1,)):
        raise BakeError(where, f"cannot read the key {key}")
    if channel == "move":
        values = [values[0] / rig.parent_of(target).scale, -values[1] / rig.parent_of(target).scale]
    if channel == "rotate":
        values = [-values[0]]
    return time, values[0], values[-1], EASES.index(ease)
