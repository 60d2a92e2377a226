// A figure whose sides cross, or that encloses no area, is refused before it is
// cut: the triangles of such a figure overlap and their table would report an
// area the figure does not have. Figures that only touch at a vertex are cut.
#include "sansya/figure_check.h"

#include <gtest/gtest.h>

#include "sansya_fixture.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;

struct FigureCase {
    const char* what;
    std::vector<PointXY> vertices;
    FigureFault fault;
};

class FigureCheckTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureCheckTest, FindsCrossingSidesAndFiguresWithoutArea) {
    EXPECT_EQ(CheckFigure(GetParam().vertices), GetParam().fault) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureCheckTest,
    ::testing::Values(
        FigureCase{"square", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, FigureFault::None},
        FigureCase{"unequal lobes", {{0, 0}, {3000, 2000}, {3000, 0}, {0, 1000}}, FigureFault::SidesCross},
        FigureCase{"bow tie", {{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}}, FigureFault::SidesCross},
        FigureCase{"touching at a vertex",
                   {{0, 0}, {2000, 0}, {1000, 1000}, {2000, 2000}, {0, 2000}, {1000, 1000}},
                   FigureFault::None},
        FigureCase{"a vertex on a side", {{0, 0}, {2000, 0}, {2000, 2000}, {1000, 0}, {0, 2000}}, FigureFault::None},
        FigureCase{"all on one line", {{0, 0}, {1000, 0}, {3000, 0}}, FigureFault::NoArea},
        FigureCase{"one point thrice", {{5, 5}, {5, 5}, {5, 5}}, FigureFault::NoArea}));

class SelfCrossingTest : public SansyaTest {};

TEST_F(SelfCrossingTest, ACrossingPolylineIsRefusedWithAMessageAndNothingDrawn) {
    int figure = DrawPolyline({{0, 0}, {3000, 2000}, {3000, 0}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    Measure({figure});
    EXPECT_EQ(Messages(), (TextList{kMsgSidesCross}));
    EXPECT_EQ(Entities(1, figure + 1).size(), 0u);  // no diagonal, no height line
    EXPECT_EQ(f.NumberedCount(), 0);
}

TEST_F(SelfCrossingTest, AFlatPolylineIsRefusedWithAMessage) {
    int figure = DrawPolyline({{0, 0}, {1000, 0}, {3000, 0}});
    Form();
    Recognise();
    Measure({figure});
    EXPECT_EQ(Messages(), (TextList{kMsgNoArea}));
}

}  // namespace
}  // namespace sansya::testing
