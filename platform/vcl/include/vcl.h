// The class library in one include, as programs written for it expect.
#ifndef TARNWICK_VCL_H
#define TARNWICK_VCL_H

#include <windows.h>

#include "Forms.hpp"

#endif
