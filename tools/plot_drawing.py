#!/usr/bin/python3
"""usage: run_scenario PLUGIN SCENARIO | plot_drawing.py STEM

Saves the drawing of a scenario's outcome as STEM.json, STEM.dxf and STEM.png. Fails unless the DXF passes its audit
without errors and without fixes. The picture is made from the DXF as it was read back.

The stand-in host keeps no styles, so dashes, the look of dimensions and that of a bill of materials are chosen here."""

import json
import math
import pathlib
import sys

import ezdxf
import ezdxf.bbox
import ezdxf.recover
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.math import Vec2
from matplotlib.figure import Figure

# Lengths in millimetres. A gap is negative.
DASHES = {"CENTER": [6, -1, 0.5, -1], "HIDDEN": [1.5, -0.75]}
DIMENSION_SIZES = {"dimtxt": 2.5, "dimasz": 2.5, "dimexe": 1.5, "dimexo": 0.8, "dimgap": 0.8}
TABLE_TEXT_HEIGHT = 3

PICTURE_PIXELS = 1600
POINTS_PER_MILLIMETRE = 72 / 25.4
THINNEST_POINTS = 0.5


def new_document(drawing, millimetre):
    metric = millimetre == 1
    document = ezdxf.new(units=ezdxf.units.MM if metric else ezdxf.units.IN)
    document.styles.get("Standard").dxf.font = "DejaVuSans.ttf"

    style = document.dimstyles.get("Standard")
    style.update_dxf_attribs({name: size * millimetre for name, size in DIMENSION_SIZES.items()})
    style.set_text_format(dec=2 if metric else 3, sep=".", trailing_zeros=not metric)
    style.set_text_align(valign="above")
    style.update_dxf_attribs({"dimclrd": ezdxf.const.BYLAYER, "dimclre": ezdxf.const.BYLAYER})
    style.dxf.dimcen = 0  # The parts bring their own centre lines.

    for name in drawing["Linetypes"]:
        dashes = [length * millimetre for length in DASHES.get(name, DASHES["HIDDEN"])]
        document.linetypes.add(name, [sum(map(abs, dashes)), *dashes])
    for source in drawing["Layers"]:
        name = source["Name"]
        layer = document.layers.get(name) if name in document.layers else document.layers.add(name)
        layer.update_dxf_attribs({key.lower(): source[key] for key in ("Color", "Linetype", "Lineweight")})
        if not source["LayerOn"]:
            layer.off()
    return document


def looks(entity):
    """What the entity says about its own appearance, as DXF attributes."""
    attributes = {key.lower(): entity[key] for key in ("Layer", "Color", "Linetype", "Lineweight") if key in entity}
    return attributes | {"invisible": int(not entity.get("Visible", True))}


def lettering(entity):
    return {"height": entity["Height"], "rotation": math.degrees(entity.get("Rotation", 0))}


def add_reference(layout, entity):
    reference = layout.add_blockref(entity["Name"], entity["InsertionPoint"])
    reference.update_dxf_attribs({f"{axis}scale": entity[f"{axis.upper()}ScaleFactor"] for axis in "xyz"})
    reference.dxf.rotation = math.degrees(entity["Rotation"])
    for source in entity["Attributes"]:
        attribute = reference.add_attrib(
            source["TagString"], source["TextString"], source["InsertionPoint"], looks(source) | lettering(source))
        attribute.is_invisible = source["Invisible"]
    return reference


def add_dimension(layout, entity):
    def point(name):
        return Vec2(entity[name])

    style = {"dimstyle": "Standard"}
    match entity["ObjectName"]:
        case "AcDbRotatedDimension":
            dimension = layout.add_linear_dim(point("DimLineLocation"), point("ExtLine1Point"), point("ExtLine2Point"),
                                              angle=math.degrees(entity["RotationAngle"]), **style)
        case "AcDbAlignedDimension":
            first, second = point("ExtLine1Point"), point("ExtLine2Point")
            dimension = layout.add_linear_dim(point("TextPosition"), first, second,
                                              angle=(second - first).angle_deg, **style)
        case "AcDbRadialDimension":
            dimension = layout.add_radius_dim_2p(point("Center"), point("ChordPoint"), **style)
        case "AcDbDiametricDimension":
            dimension = layout.add_diameter_dim_2p(point("FarChordPoint"), point("ChordPoint"), **style)
        case "AcDb2LineAngularDimension":
            dimension = layout.add_angular_dim_3p(point("TextPosition"), point("AngleVertex"), point("FirstEndPoint"),
                                                  point("SecondEndPoint"), **style)
        case other:
            sys.exit(f"cannot draw an {other}")
    dimension.render()
    for line in dimension.dimension.get_geometry_block().query('*[layer=="0"]'):
        line.dxf.layer = entity["Layer"]
    return dimension.dimension


def add_entity(layout, entity):
    match entity["ObjectName"]:
        case "AcDbPoint":
            return layout.add_point(entity["Coordinates"])
        case "AcDbLine":
            return layout.add_line(entity["StartPoint"], entity["EndPoint"])
        case "AcDbCircle":
            return layout.add_circle(entity["Center"], entity["Radius"])
        case "AcDbArc":
            return layout.add_arc(entity["Center"], entity["Radius"],
                                  math.degrees(entity["StartAngle"]), math.degrees(entity["EndAngle"]))
        case "AcDbEllipse":
            return layout.add_ellipse(entity["Center"], entity["MajorAxis"], entity["RadiusRatio"])
        case "AcDbPolyline":
            return layout.add_lwpolyline(zip(entity["Coordinates"][0::2], entity["Coordinates"][1::2]))
        case "AcDbText":
            return layout.add_text(entity["TextString"], **lettering(entity)).set_placement(entity["InsertionPoint"])
        case "AcDbAttributeDefinition":
            return layout.add_attdef(entity["TagString"], entity["InsertionPoint"], entity["TextString"],
                                     dxfattribs=lettering(entity) | {"flags": entity["Mode"]})
        case "AcDbBlockReference":
            return add_reference(layout, entity)
    return add_dimension(layout, entity)


def add_bill_of_materials(layout, columns, items, height):
    """A table below all that has been drawn."""
    rows = [["ITEM", "QTY", *(column["Caption"] for column in columns)]]
    rows += [[item["ItemNumber"], str(item["Quantity"]), *(item["Data"].get(column["Name"], "") for column in columns)]
             for item in items]
    x, top = Vec2(ezdxf.bbox.extents(layout, fast=True).extmin) - Vec2(0, 3 * height)
    for cells in zip(*rows):
        right = x + (max(map(len, cells)) + 2) * height
        for number, text in enumerate(cells, start=1):
            y = top - 2 * height * number
            layout.add_lwpolyline([(x, y), (right, y), (right, y + 2 * height), (x, y + 2 * height)], close=True)
            layout.add_text(text, height=height).set_placement((x + height, y + height / 2))
        x = right


def to_dxf(drawing):
    millimetre = 1 if drawing["Variables"]["MEASUREMENT"] else 1 / 25.4
    document = new_document(drawing, millimetre)
    layouts = [(document.blocks.new(block["Name"], block["Origin"]), block["Entities"]) for block in drawing["Blocks"]]
    for layout, entities in [*layouts, (document.modelspace(), drawing["ModelSpace"])]:
        for entity in entities:
            if entity["ObjectName"] != "AcmPartRef":  # It ties a part to its row, and is not seen.
                add_entity(layout, entity).update_dxf_attribs(looks(entity))
    if bill := drawing.get("BOM"):
        for table in bill["Tables"]:
            add_bill_of_materials(document.modelspace(), bill["Columns"], table["Items"],
                                  TABLE_TEXT_HEIGHT * millimetre)
    return document


def read_audited(file):
    document, auditor = ezdxf.recover.readfile(file)
    if complaints := [*auditor.errors, *auditor.fixes]:
        sys.exit("\n".join(f"{file}: {complaint.message}" for complaint in complaints))
    return document


def save_picture(document, file):
    context = RenderContext(document)
    context.set_current_layout(document.modelspace())
    context.current_layout_properties.set_colors("#ffffff")
    config = Configuration.defaults().with_changes(
        lineweight_scaling=POINTS_PER_MILLIMETRE, min_lineweight=THINNEST_POINTS, min_dash_length=0.001)
    figure = Figure()
    frontend = Frontend(context, MatplotlibBackend(figure.add_axes((0, 0, 1, 1))), config)
    frontend.draw_layout(document.modelspace(), layout_properties=context.current_layout_properties)
    figure.savefig(file, dpi=PICTURE_PIXELS / figure.get_figwidth())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    stem = sys.argv[1]
    drawing = json.loads(sys.stdin.read() or "{}").get("drawing")
    if not drawing:
        sys.exit(f"{stem}: the scenario left no drawing")
    pathlib.Path(f"{stem}.json").write_text(json.dumps(drawing, indent=2) + "\n")
    to_dxf(drawing).saveas(f"{stem}.dxf")
    save_picture(read_audited(f"{stem}.dxf"), f"{stem}.png")


if __name__ == "__main__":
    main()
