#pragma once
// The English text set; see texts/texts.h for SetTextsUS.
#include "texts/texts.h"
