// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// The helper functions every generated program starts with, commented in Turkish. "@AYRAC@"
// stands for the decimal separator as a string literal of the target language.
QString COnsozu();
QString PythonOnsozu();

}  // namespace orvanta
