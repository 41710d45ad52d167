/*
 * Gives the abstract dialog interface an out-of-line virtual destructor.
 */
#include "windows/dialogservice.h"

DialogService::~DialogService() = default;
