/*
 * Defines the virtual destructor that lets an edition be deleted through Q9Edition.
 */
#include "app/Q9Edition.h"

Q9Edition::~Q9Edition() = default;
