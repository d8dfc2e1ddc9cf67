#pragma once

#include "platform/store/BackgroundWriteFailureObserver.h"

// Tells the customer that the device could not keep what the bank sent: the replies the archive hands
// to the store's background writer (receipts of booked orders among them) wait unwritten because the
// disk is full, or the store fails to write them. The application's store has one writer a run, which
// reports its first failure only, so the customer sees one alert a run.
//
// The writer may report from its own thread, or inline from the middle of a read on the main thread;
// either way the alert is presented from the main run loop's queue, and the writer hears that she was
// told once it is, so that no reply is dropped before.
// Tells the customer, once the launch found it so, that the store could not be made or opened
// (`failure`): no room on the device, or the data could not be opened; either way nothing of the bank's
// can be kept and no money order can be sent this run.
void BKTellStoreNotOpened(const platform::Error& failure);

class BKStoreWriteFailureAlert final : public platform::BackgroundWriteFailureObserver {
public:
    void backgroundWritesFailed(const platform::Error& failure, std::function<void()> told) override;
};
