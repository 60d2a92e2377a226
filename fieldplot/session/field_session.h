// FieldSession: what the three windows of Kandoria2025 share. The tool makes it and
// hands it to each window: the main window reads the survey file into it and sets
// the kinds and the unit through its menus and modes; the section window reads the
// stations and the unit and sets the kinds while it draws; the foundation window
// reads its type.
#pragma once
#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

struct FieldSession {
    fieldplot::SurveyList SurveyList;
    int PlotKind = 0;        // 0 none, 1 points, 2–5 circles and squares, 6–7 lines, 8–10 calculations
    int UnitMode = 2;        // 1 metres, 2 millimetres
    int SectionKind = 0;     // set before the section window opens
    int FoundationType = 0;  // set before the foundation window opens
};

}  // namespace fieldplot
