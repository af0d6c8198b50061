#pragma once
// The library's message module: every failure the library reports is a QVOutcome whose code is
// the code that ZQVError gives for one of these messages.
#include "foundation/ZQVExport.h"
#include "framework/lib/QVMessageModule.h"
#include "framework/lib/QVOutcome.h"

// Indices of the messages of ZQVError, in table order.
enum ZQVErrorIndex : int {
  ZQV_ERROR_exception = 0,     // an exception stopped a recognition
  ZQV_ERROR_termination = 1,   // defined, never reported
  ZQV_ERROR_wrong_input = 2,   // an argument the call does not accept
  ZQV_ERROR_api_not_impl = 3,  // defined, never reported
  ZQV_ERROR_api_failed = 4,    // a computation or a host query failed
};

// The message table of ZQVError, closed by {nullptr, nullptr}.
extern const QVMessage ZQVErrorMessages[];

// The module "ZQV", built first when the library is loaded (foundation/ZQVStatics.cpp).
extern ZQV_API QVMessageModule ZQVError;

// The failure outcome of message `index`: its ZQVError code, no error information.
QVOutcome ZQVFailure(ZQVErrorIndex index);
