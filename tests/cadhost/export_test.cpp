// The exported pictures and files: SVG checked for what a viewer shows, DXF read
// back with a real DXF reader (ezdxf) when the system Python has it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using exporting::WriteDxf;
using exporting::WriteSvg;
namespace fs = std::filesystem;

// A drawing with one of everything, as the tools make it.
void DrawSample(Host& host) {
    // The first text goes on its own layer in Yellow. The line gets DASHED at scale 20 and weight
    // 50, and the following sends reset those settings before the outlines are drawn.
    host.Send(u"_-layer\rm\r点名\r\r-COLOR\rYellow\r");
    host.Send(u"-TEXT\rJ\rBL\r100,-250\r100\r\r測点No.1\r");
    host.Send(u"-COLOR\rByLayer\r-LAYER\rm\r平面\r\rCELTYPE\rDASHED\rCELTSCALE\r20\rCELWEIGHT\r50\r");
    host.Send(u"_LINE\r0,0\r1000,0\r\r");
    host.Send(u"CELTYPE\rByLayer\rCELTSCALE\r1\rCELWEIGHT\r-1\r");
    host.Send(u"_PLine\r0,0\r500,0\r500,500\r\r_rectang\r-100,-100\r-50,-50\r");
    // Circle by diameter 100, three-point arc and point, all with the reset settings.
    host.Send(u"_CIRCLE\r250,250\rD\r100\r_arc\r0,300\r100,400\r200,300\r_POINT\r10,10,0\r");
    // The MR text has color 141, 30° rotation and characters that need escaping. The RGB colour
    // set after it applies to the dimension that follows.
    host.Send(u"-COLOR\r141\r-TEXT\rJ\rMR\r600,600\r50\r30\rA&B <C>\r-COLOR\r10,200,30\r");
    host.Send(u"DIMPOST\rΦ<>\rDIMLINEAR\r0,0\r500,0\rH\r-200\r");
}

// Even with no objects, the output must carry the SVG namespace, a viewBox and the closing tag.
TEST(SvgExportTest, EmptyDrawingIsAValidPicture) {
    Host host;
    std::string svg = WriteSvg(host.Drawing());
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(SvgExportTest, ShowsColoursDashesTextsAndFlipsTheYAxis) {
    Host host;
    DrawSample(host);
    std::string svg = WriteSvg(host.Drawing());
    EXPECT_NE(svg.find("IPAGothic"), std::string::npos);
    EXPECT_NE(svg.find("測点No.1</text>"), std::string::npos);
    EXPECT_NE(svg.find("A&amp;B &lt;C&gt;</text>"), std::string::npos);
    // SVG angles run clockwise because of the flipped y axis, so a 30° counter-clockwise text
    // appears as rotate(-30).
    EXPECT_NE(svg.find("text-anchor=\"end\""), std::string::npos);      // MR
    EXPECT_NE(svg.find("transform=\"rotate(-30 "), std::string::npos);  // 30 degrees counter-clockwise
    EXPECT_NE(svg.find("fill=\"#ffff00\""), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray=\"254 127\""), std::string::npos);  // DASHED at scale 20
    EXPECT_NE(svg.find("Φ500</text>"), std::string::npos);
    // The first line runs along y = 0 from x = 0 to 1000; the text at y = -250
    // sits below it, so its picture y is positive.
    EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"1000\" y2=\"0\""), std::string::npos);
    // Centre (250,250) with diameter 100 becomes cy = −250 after the flip and r = 50.
    EXPECT_NE(svg.find("<circle cx=\"250\" cy=\"-250\" r=\"50\""), std::string::npos);
}

// The line spans x 1000..3000 and y 2000..2500. A 40 margin (2% of the 2000 width) is applied to
// both axes, giving x 960, width 2080 and height 500 + 80 = 580.
TEST(SvgExportTest, ViewBoxFitsTheDrawing) {
    Host host;
    host.Send(u"_LINE\r1000,2000\r3000,2500\r\r");
    std::string svg = WriteSvg(host.Drawing());
    // 2000 wide plus 2 % margin on each side; y flipped: the top is -2500 - margin.
    EXPECT_NE(svg.find("viewBox=\"960 -2540 2080 580\""), std::string::npos) << svg;
}

// The point lies on a layer that is switched off before export, so no circle element may appear at
// all.
TEST(SvgExportTest, LayersThatAreOffAreNotDrawn) {
    Host host;
    host.Send(u"-LAYER\rm\rHidden\r\r_POINT\r1,1\r-LAYER\rOFF\rHidden\r\r");
    EXPECT_EQ(WriteSvg(host.Drawing()).find("<circle"), std::string::npos);
}

TEST(DxfExportTest, HasTheVersionCodePageTablesAndEntities) {
    Host host;
    DrawSample(host);
    std::string dxf = WriteDxf(host.Drawing());
    // rfind with position 0 acts as a starts-with check on the header.
    EXPECT_EQ(dxf.rfind("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n", 0), 0u);
    EXPECT_NE(dxf.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos);
    EXPECT_NE(dxf.find("\nLAYER\n  5\n"), std::string::npos);
    EXPECT_NE(dxf.find("  2\n点名\n"), std::string::npos);
    EXPECT_NE(dxf.find("  2\nDASHED\n"), std::string::npos);
    // Only linetypes in use are written: DASHED appears, HIDDEN does not.
    EXPECT_EQ(dxf.find("  2\nHIDDEN\n"), std::string::npos);  // only linetypes in use
    EXPECT_NE(dxf.find("  1\n測点No.1\n"), std::string::npos);
    EXPECT_NE(dxf.find("\nLWPOLYLINE\n"), std::string::npos);
    EXPECT_NE(dxf.find("\nDIMENSION\n"), std::string::npos);
    // The file must end with the EOF record, the last eight characters.
    EXPECT_EQ(dxf.substr(dxf.size() - 8), "  0\nEOF\n");
}

// Runs the system Python's DXF reader on the file: it must load and audit
// without errors, hold the objects of the drawing and the Japanese text.
TEST(DxfExportTest, RealReaderLoadsAndAuditsTheFile) {
    // The probe's output is discarded. A missing interpreter or missing ezdxf skips the test
    // rather than failing it.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "/usr/bin/python3 has no ezdxf";
    }
    Host host;
    DrawSample(host);
    // The gtest seed plus rand() give each run its own folder name under the temporary directory.
    fs::path dir = fs::temp_directory_path() /
                   ("cadhost-dxf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    std::to_string(std::rand()));
    fs::create_directories(dir);
    fs::path dxf = dir / "sample.dxf";
    fs::path report = dir / "report.txt";
    {
        // Binary mode writes the DXF bytes unchanged, with no newline translation on any platform.
        std::ofstream out(dxf, std::ios::binary);
        out << WriteDxf(host.Drawing());
    }
    // The script audits the file and writes the error and fix counts, the version, a count per
    // entity type, the attributes of each text and line, and the layer names, one per line.
    std::string script =
        "import ezdxf,sys\n"
        "doc=ezdxf.readfile(sys.argv[1])\n"
        "a=doc.audit()\n"
        "msp=doc.modelspace()\n"
        "out=open(sys.argv[2],'w',encoding='utf-8')\n"
        "out.write('errors %d\\n' % len(a.errors))\n"
        "out.write('fixes %d\\n' % len(a.fixes))\n"
        "out.write('version %s\\n' % doc.dxfversion)\n"
        "for t in ['LINE','LWPOLYLINE','CIRCLE','ARC','POINT','TEXT','DIMENSION']:\n"
        "    out.write('%s %d\\n' % (t, len(msp.query(t))))\n"
        "for e in msp.query('TEXT'):\n"
        "    out.write('text %s|%s|%s|%s\\n' % (e.dxf.text, e.dxf.layer, e.dxf.get('color',256), "
        "e.dxf.get('halign',0)))\n"
        "for e in msp.query('LINE'):\n"
        "    out.write('line %s|%s|%s|%s\\n' % (e.dxf.layer, e.dxf.linetype, e.dxf.lineweight, e.dxf.ltscale))\n"
        "for l in doc.layers:\n"
        "    out.write('layer %s\\n' % l.dxf.name)\n";
    fs::path py = dir / "check.py";
    {
        std::ofstream out(py);
        out << script;
    }
    std::string command = "/usr/bin/python3 " + py.string() + " " + dxf.string() + " " + report.string();
    // std::system returns 0 only when the script ran to its end and wrote the report.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(report);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string r = buffer.str();
    EXPECT_NE(r.find("errors 0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("fixes 0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("version AC1024\n"), std::string::npos) << r;
    EXPECT_NE(r.find("LINE 1\n"), std::string::npos) << r;
    // The polyline and the rectangle both come out as LWPOLYLINE.
    EXPECT_NE(r.find("LWPOLYLINE 2\n"), std::string::npos) << r;
    EXPECT_NE(r.find("CIRCLE 1\n"), std::string::npos) << r;
    EXPECT_NE(r.find("ARC 1\n"), std::string::npos) << r;
    EXPECT_NE(r.find("POINT 1\n"), std::string::npos) << r;
    EXPECT_NE(r.find("TEXT 2\n"), std::string::npos) << r;
    EXPECT_NE(r.find("DIMENSION 1\n"), std::string::npos) << r;
    EXPECT_NE(r.find("text 測点No.1|点名|2|0\n"), std::string::npos) << r;
    // Color 141 and halign 2 (right in DXF) come from the MR text. Its & and < characters are
    // stored unescaped in DXF.
    EXPECT_NE(r.find("text A&B <C>|平面|141|2\n"), std::string::npos) << r;
    // ezdxf prints the line-type scale as a float, hence 20.0.
    EXPECT_NE(r.find("line 平面|DASHED|50|20.0\n"), std::string::npos) << r;
    EXPECT_NE(r.find("layer 点名\n"), std::string::npos) << r;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cadhost::test
