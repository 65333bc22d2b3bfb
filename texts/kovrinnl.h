#pragma once
// The Dutch text set; see texts/texts.h for SetTextsNL.
#include "texts/texts.h"
