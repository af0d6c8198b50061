#pragma once
// Marks the classes, functions and globals that the shared library exports.
#define ZQV_API __attribute__((visibility("default")))
