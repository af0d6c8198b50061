/*
 * Holds the message table, whose rows must keep the order of ZQVErrorIndex, and turns an index
 * into the failure outcome that carries its code.
 */
#include "foundation/ZQVError.h"

const QVMessage ZQVErrorMessages[] = {
    {"ZQV_ERROR_exception", "An unknown exception occured in Sheetmetal Module"},
    {"ZQV_ERROR_termination", "Process has been Terminated/Abort by User"},
    {"ZQV_ERROR_wrong_input", "The Input Given by the user is Incorrect"},
    {"ZQV_ERROR_api_not_impl", "The Api is not implemented"},
    {"ZQV_ERROR_api_failed", "API Failed"},
    {nullptr, nullptr},
};

QVOutcome ZQVFailure(ZQVErrorIndex index) {
  return QVOutcome(ZQVError.MessageCode(index), nullptr);
}
