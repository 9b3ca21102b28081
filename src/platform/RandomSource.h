#pragma once

#include "rules/RandomSource.h"
