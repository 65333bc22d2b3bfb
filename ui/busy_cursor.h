#pragma once
// The screen's busy cursor around a file access.
