#pragma once
// Tolerances and angles of the recognition framework. Model units are those of the loaded
// shape (millimetres for STEP and IGES files, which are read in millimetres).

constexpr double QV_RESABS = 1e-6;       // absolute distance tolerance of every comparison
constexpr double QV_KERN_RESABS = 1e-6;  // point-on-surface tolerance of the modeler
constexpr double QV_KERN_RESNOR = 1e-10; // shortest vector that still has a direction
constexpr double QV_PI = 3.14159265358979323846;
constexpr double QV_PI_2 = 2.0 * QV_PI;      // a full turn
constexpr double QV_PI_by_2 = 0.5 * QV_PI;   // a right angle
constexpr double PI = QV_PI;
