#pragma once

#include "core/model/OrderNote.h"
#include "core/orders/BKOrderNote.h"
#include "platform/store/AttributeValue.h"

// What each column of a note's row (core/model/OrderNote.h) stores of a note, the one list every write of
// a note goes through: the insert before its order leaves, an update of some of its columns and the whole
// row written when her number changes. So no column is written by one and forgotten by another, and a
// change names only columns the row has. BKOrderNote::of reads a row back through the same list.
platform::AttributeValue BKOrderNoteStoredValue(const BKOrderNote& note, OrderNoteColumn column);

// Sets every column of `row` to what it stores of `note`. False when the row refused a value (one of
// another type than its column's); the columns it took keep their new values.
bool BKWriteOrderNoteRow(const BKOrderNote& note, OrderNote& row);
