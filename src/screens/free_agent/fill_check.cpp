/*
 * Publishes itself on waking so that the controller can reach it, then copies one reading of the
 * player set beforehand into the cheque's texts; with no player they stay as they were.
 */
#include "screens/free_agent/fill_check.h"

#include "engine/ui/text.h"
#include "league/views/cheque_view.h"

namespace pennantry {

void FillCheck::Awake() { Instance.Publish(this); }

void FillCheck::WriteCheck()
{
    if (player == nullptr) {
        return;
    }
    const ChequeView cheque = ReadCheque(*player);
    name->text = cheque.name;
    date->text = cheque.date;
    numericTotal->text = cheque.numericTotal;
    spelledTotal->text = cheque.spelledTotal;
}

}  // namespace pennantry
