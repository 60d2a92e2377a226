/*
 * Assembles a complete DXF file from a drawing in the fixed section order HEADER, CLASSES, TABLES,
 * BLOCKS, ENTITIES, OBJECTS, all through one DxfGroups buffer. Handles that several sections refer
 * to are taken right after the header: the root and group dictionaries, model and paper space, and
 * one block record per dimension. Table and record handles are taken as each one is written. Each
 * dimension that is not erased gets an anonymous block "*D1", "*D2" and so on, numbered in drawing
 * order, and its entity names the same block. The header's handle seed is filled in last.
 */
#include "cadhost/export/dxf_writer.h"

#include <algorithm>
#include <functional>

#include "cadhost/core/linetype.h"
#include "cadhost/core/text_util.h"
#include "cadhost/export/dxf_entities.h"
#include "cadhost/export/dxf_groups.h"

namespace cadhost::exporting {

using namespace core;

namespace {

// The block records in TABLES, the BLOCK/ENDBLK pairs in BLOCKS and each entity's owner must carry
// the same values, so these are chosen once in WriteDxf and passed on.
struct Handles {
    std::uint32_t root = 0;
    std::uint32_t groups = 0;
    std::uint32_t modelSpace = 0;
    std::uint32_t paperSpace = 0;
    std::vector<std::uint32_t> dimensionBlocks;  // block record per dimension, in drawing order
};

// Writes one symbol table owned by handle 0 and passes the table's own handle to `entries`, so
// each record can name the table as its owner. `count` is written as given.
void Table(DxfGroups& w, const char* name, int count, const std::function<void(std::uint32_t)>& entries) {
    std::uint32_t handle = w.NewHandle();
    w.Text(0, "TABLE");
    w.Text(2, name);
    w.Handle(5, handle);
    w.Handle(330, 0);
    w.Text(100, "AcDbSymbolTable");
    w.Int(70, count);
    entries(handle);
    w.Text(0, "ENDTAB");
}

void Record(DxfGroups& w,
            const char* type,
            const char* subclass,
            std::uint32_t table,
            std::u16string_view name,
            int handleCode = 5) {
    w.Text(0, type);
    // Every record takes a fresh handle; the DIMSTYLE record passes 105 as its handle code instead
    // of 5.
    w.Handle(handleCode, w.NewHandle());
    w.Handle(330, table);
    w.Text(100, "AcDbSymbolTableRecord");
    w.Text(100, subclass);
    w.Text(2, name);
    w.Int(70, 0);
}

// Linetypes that the file needs: the three built-in ones and every library
// linetype that a layer, an object or the current setting names.
std::vector<const LinetypeDef*> UsedLinetypes(const Drawing& d) {
    // Duplicates are found by pointer, so a linetype named by many layers or objects appears once,
    // in the order first met: layers, then live objects, then the current setting. Names that
    // FindLibraryLinetype does not find are left out.
    std::vector<const LinetypeDef*> used;
    auto add = [&](std::u16string_view name) {
        const LinetypeDef* def = FindLibraryLinetype(name);
        if (def && std::find(used.begin(), used.end(), def) == used.end()) {
            used.push_back(def);
        }
    };
    for (const auto& layer : d.Layers()) {
        add(layer.linetype);
    }
    for (const auto& e : d.Entities()) {
        if (!e.erased) {
            add(e.props.linetype);
        }
    }
    add(d.Current().linetype);
    return used;
}

void WriteHeader(DxfGroups& w, const Drawing& d) {
    const Settings& s = d.Current();
    Box box = d.Extents();
    // An empty drawing reports its extents as the zero point.
    if (box.Empty()) {
        box = {{0, 0}, {0, 0}};
    }
    w.Text(0, "SECTION");
    w.Text(2, "HEADER");
    w.Text(9, "$ACADVER");
    w.Text(1, "AC1024");
    w.Text(9, "$DWGCODEPAGE");
    w.Text(3, "ANSI_1252");
    w.Text(9, "$INSUNITS");
    w.Int(70, 4);  // millimetres
    w.Text(9, "$MEASUREMENT");
    w.Int(70, 1);
    w.Text(9, "$EXTMIN");
    w.Point(10, box.min.x, box.min.y);
    w.Text(9, "$EXTMAX");
    w.Point(10, box.max.x, box.max.y);
    w.Text(9, "$CLAYER");
    w.Text(8, s.layer);
    w.Text(9, "$CELTYPE");
    w.Text(6, s.linetype);
    w.Text(9, "$CELTSCALE");
    w.Real(40, s.linetypeScale);
    w.Text(9, "$CELWEIGHT");
    w.Int(370, s.lineweight);
    w.Text(9, "$LTSCALE");
    w.Real(40, s.globalLinetypeScale);
    w.Text(9, "$TEXTSIZE");
    w.Real(40, s.textHeight);
    w.Text(9, "$DIMSCALE");
    w.Real(40, s.dimensionScale);
    w.Text(9, "$DIMPOST");
    w.Text(1, s.dimensionPost);
    w.Text(9, "$HANDSEED");
    // Leaves eight zero digits, which PatchHandseed rewrites at the end of WriteDxf.
    w.HandseedPlaceholder();
    w.Text(0, "ENDSEC");
}

void WriteTables(DxfGroups& w, const Drawing& d, const Handles& h, const std::vector<const Entity*>& dims) {
    // The saved view takes priority over the drawing's extents; with neither, a 420 by 297 box is
    // used.
    Box box = d.CurrentView().valid ? d.CurrentView().box : d.Extents();
    if (box.Empty()) {
        box = {{0, 0}, {420, 297}};
    }
    w.Text(0, "SECTION");
    w.Text(2, "TABLES");
    Table(w, "VPORT", 1, [&](std::uint32_t t) {
        Record(w, "VPORT", "AcDbViewportTableRecord", t, u"*Active");
        w.Point(10, 0, 0, 0);
        w.Real(11, 1);
        w.Real(21, 1);
        // The viewport is centred on the box, with a height of 1.1 times the box height and never
        // less than 1.1. For 0..420 by 0..297, the centre is (210, 148.5) and the height is 326.7.
        w.Real(12, (box.min.x + box.max.x) / 2);
        w.Real(22, (box.min.y + box.max.y) / 2);
        w.Real(40, std::max(box.max.y - box.min.y, 1.0) * 1.1);
        w.Real(41, 1.5);
    });
    std::vector<const LinetypeDef*> linetypes = UsedLinetypes(d);
    // Three built-in entries come ahead of the library linetypes, so the count is their number
    // plus 3.
    Table(w, "LTYPE", static_cast<int>(linetypes.size()) + 3, [&](std::uint32_t t) {
        for (std::u16string_view name : {kByBlock, kByLayer, kContinuous}) {
            Record(w, "LTYPE", "AcDbLinetypeTableRecord", t, name);
            w.Text(3, name == kContinuous ? "Solid line" : "");
            w.Int(72, 65);
            w.Int(73, 0);
            w.Real(40, 0);
        }
        for (const LinetypeDef* def : linetypes) {
            Record(w, "LTYPE", "AcDbLinetypeTableRecord", t, def->name);
            w.Text(3, def->description);
            w.Int(72, 65);
            w.Int(73, static_cast<int>(def->pattern.size()));
            // The pattern length is the sum of the absolute dash and gap lengths: a pattern of 10,
            // -5, 0, -5 has length 20.
            double total = 0;
            for (double v : def->pattern) {
                total += std::abs(v);
            }
            w.Real(40, total);
            for (double v : def->pattern) {
                w.Real(49, v);
                w.Int(74, 0);
            }
        }
    });
    Table(w, "LAYER", static_cast<int>(d.Layers().size()), [&](std::uint32_t t) {
        for (const Layer& layer : d.Layers()) {
            Record(w, "LAYER", "AcDbLayerTableRecord", t, layer.name);
            // Only indexed colours carry their own index; any other kind writes 7, and a true
            // colour adds its RGB value under code 420.
            int index = layer.color.kind == Color::Kind::Index ? layer.color.index : 7;
            w.Int(62, layer.on ? index : -index);  // a negative colour marks a layer that is off
            if (layer.color.kind == Color::Kind::True) {
                w.Int(420, layer.color.rgb);
            }
            w.Text(6, layer.linetype);
            w.Int(370, layer.lineweight);
        }
    });
    Table(w, "STYLE", 1, [&](std::uint32_t t) {
        Record(w, "STYLE", "AcDbTextStyleTableRecord", t, u"Standard");
        w.Real(40, 0);
        w.Real(41, 1);
        w.Real(50, 0);
        w.Int(71, 0);
        w.Real(42, d.Current().textHeight);
        w.Text(3, "msgothic.ttc");
        w.Text(4, "");
    });
    Table(w, "VIEW", 0, [](std::uint32_t) {});
    Table(w, "UCS", 0, [](std::uint32_t) {});
    Table(w, "APPID", 1, [&](std::uint32_t t) { Record(w, "APPID", "AcDbRegAppTableRecord", t, u"ACAD"); });
    Table(w, "DIMSTYLE", 1, [&](std::uint32_t t) {
        Record(w, "DIMSTYLE", "AcDbDimStyleTableRecord", t, u"Standard", 105);
        w.Text(3, d.Current().dimensionPost);
        w.Real(40, d.Current().dimensionScale);
        w.Real(41, 2.5);
        w.Real(42, 0.625);
        w.Real(44, 1.25);
        w.Real(140, 2.5);
        w.Real(147, 0.625);
        w.Int(77, 1);
        w.Int(271, 2);
    });
    Table(w, "BLOCK_RECORD", static_cast<int>(2 + dims.size()), [&](std::uint32_t t) {
        auto record = [&](std::uint32_t handle, std::u16string_view name) {
            w.Text(0, "BLOCK_RECORD");
            w.Handle(5, handle);
            w.Handle(330, t);
            w.Text(100, "AcDbSymbolTableRecord");
            w.Text(100, "AcDbBlockTableRecord");
            w.Text(2, name);
        };
        record(h.modelSpace, u"*Model_Space");
        record(h.paperSpace, u"*Paper_Space");
        for (size_t i = 0; i < dims.size(); ++i) {
            // Names follow the order of dims, *D1 for the first, which matches the BLOCKS and
            // ENTITIES sections.
            record(h.dimensionBlocks[i], u"*D" + Ascii(std::to_string(i + 1)));
        }
    });
    w.Text(0, "ENDSEC");
}

// Writes a BLOCK, its content and an ENDBLK, both owned by the given block record and each with a
// fresh handle. Flag 1 is passed for the dimension blocks and 0 for model and paper space.
void Block(DxfGroups& w,
           std::uint32_t owner,
           std::u16string_view name,
           int flags,
           const std::function<void()>& content) {
    w.Text(0, "BLOCK");
    w.Handle(5, w.NewHandle());
    w.Handle(330, owner);
    w.Text(100, "AcDbEntity");
    w.Text(8, "0");
    w.Text(100, "AcDbBlockBegin");
    w.Text(2, name);
    w.Int(70, flags);
    w.Point(10, 0, 0, 0);
    w.Text(3, name);
    w.Text(1, "");
    content();
    w.Text(0, "ENDBLK");
    w.Handle(5, w.NewHandle());
    w.Handle(330, owner);
    w.Text(100, "AcDbEntity");
    w.Text(8, "0");
    w.Text(100, "AcDbBlockEnd");
}

// Writes a root dictionary owned by handle 0. Its ACAD_GROUP entry points at an empty group
// dictionary that names the root as its owner.
void WriteObjects(DxfGroups& w, const Handles& h) {
    w.Text(0, "SECTION");
    w.Text(2, "OBJECTS");
    w.Text(0, "DICTIONARY");
    w.Handle(5, h.root);
    w.Handle(330, 0);
    w.Text(100, "AcDbDictionary");
    w.Int(281, 1);
    w.Text(3, "ACAD_GROUP");
    w.Handle(350, h.groups);
    w.Text(0, "DICTIONARY");
    w.Handle(5, h.groups);
    w.Handle(330, h.root);
    w.Text(100, "AcDbDictionary");
    w.Int(281, 1);
    w.Text(0, "ENDSEC");
}

}  // namespace

std::string WriteDxf(const Drawing& drawing) {
    // live and dims are filled in one pass in drawing order, which lets the ENTITIES loop count
    // dimensions to find each block name.
    std::vector<const Entity*> live;
    std::vector<const Entity*> dims;
    for (const Entity& e : drawing.Entities()) {
        if (!e.erased) {
            live.push_back(&e);
            if (std::holds_alternative<DimensionShape>(e.shape)) {
                dims.push_back(&e);
            }
        }
    }
    // The header comes first but its handle seed is known only at the end: it is
    // written with a fixed-width placeholder and filled in when the rest is done.
    DxfGroups body;
    body.Out().reserve(64 * 1024 + live.size() * 400 + dims.size() * 1200);
    WriteHeader(body, drawing);
    Handles h;
    // The header takes no handles, so these come first from the counter: root 0x20, groups 0x21,
    // model space 0x22, paper space 0x23, then one per dimension.
    h.root = body.NewHandle();
    h.groups = body.NewHandle();
    h.modelSpace = body.NewHandle();
    h.paperSpace = body.NewHandle();
    for (size_t i = 0; i < dims.size(); ++i) {
        h.dimensionBlocks.push_back(body.NewHandle());
    }

    body.Text(0, "SECTION");
    body.Text(2, "CLASSES");
    body.Text(0, "ENDSEC");
    WriteTables(body, drawing, h, dims);

    body.Text(0, "SECTION");
    body.Text(2, "BLOCKS");
    Block(body, h.modelSpace, u"*Model_Space", 0, [] {});
    Block(body, h.paperSpace, u"*Paper_Space", 0, [] {});
    for (size_t i = 0; i < dims.size(); ++i) {
        Block(body, h.dimensionBlocks[i], u"*D" + Ascii(std::to_string(i + 1)), 1, [&] {
            WriteDimensionBlockContent(body, std::get<DimensionShape>(dims[i]->shape), h.dimensionBlocks[i]);
        });
    }
    body.Text(0, "ENDSEC");

    body.Text(0, "SECTION");
    body.Text(2, "ENTITIES");
    size_t dimension = 0;
    for (const Entity* e : live) {
        std::u16string block;
        if (std::holds_alternative<DimensionShape>(e->shape)) {
            // The pre-increment gives the n-th dimension met here the name *Dn, the same block
            // that was written for dims[n-1].
            block = u"*D" + Ascii(std::to_string(++dimension));
        }
        WriteDxfEntity(body, *e, h.modelSpace, block);
    }
    body.Text(0, "ENDSEC");
    WriteObjects(body, h);
    body.Text(0, "EOF");

    // Patched after everything is written, so the seed is past every handle taken.
    body.PatchHandseed();
    return std::move(body.Out());
}

}  // namespace cadhost::exporting
