/*
 * Defines the out-of-line default destructor of DialogService.
 */
#include "dialogs/dialogservice.h"

DialogService::~DialogService() = default;
