#pragma once

#include "platform/store/BackgroundWriteFailureObserver.h"

// Tells the customer, once the launch found it so, that the store could not be made or opened
// (`failure`): no room on the device, or the data could not be opened; either way nothing of the bank's
// can be kept and no money order can be sent this run.
void BKTellStoreNotOpened(const platform::Error& failure);

// Tells the customer that her money order was not sent because its note could not be saved before it
// left (`failure`, the store's error), by the cause the client knows: a full device, a store another
// program held past the wait (nothing was sent, try again in a moment), or any other failure (an order
// the app cannot keep track of is never sent). A device alert: it stays over a new root.
void BKTellOrderNotRecorded(const platform::Error& failure);

// Tells the customer that the device could not keep what the bank sent: the replies the archive hands
// to the store's background writer (receipts of booked orders among them) wait unwritten because the
// disk is full, or the store fails to write them. And, apart, that what became of a money order could
// not be kept: a change of an order's note, which the writer never drops, has been refused by the store
// or has kept failing, so the note on the device may not tell her how the order ended. The application's
// store has one writer a run, which reports each of the two once, so the customer sees each alert at
// most once a run.
//
// The writer may report from its own thread, or inline from the middle of a read on the main thread;
// either way the alert is presented from the main run loop's queue, and the writer hears that she was
// told once it is, so that no reply is dropped before.
class BKStoreWriteFailureAlert final : public platform::BackgroundWriteFailureObserver {
public:
    void backgroundWritesFailed(const platform::Error& failure, std::function<void()> told) override;
    void mustLandWritesFailing(const platform::Error& failure) override;
};
