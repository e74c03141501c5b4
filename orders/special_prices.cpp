// Both lists only show the prices: saving an order line is what writes them.
#include "orders/procedures.h"

namespace zam {

// The range is the item in the INV buffer, so that item must be loaded before the call, as it is
// when the item form's button is pressed. No update procedure is named.
void PRILST() {
    browse({
        .name = "Prilst",
        .title = "Prices for Item",
        .place = {0, 0, 247, 140},
        .orders = {{IPR::KEY1}},
        .range = {{IPR::INVCODE, INV::INVCODE}},
        .columns = {
            {"Cus #", IPR::BILCODE, 24, "s6"},
            {"Price", IPR::INVLIST, 32, "n8.2"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 0},
    });
}

// Goes by the account in the header instead, so SHD must hold the order; the line form's caller
// has read it by then. KEY2 is used because KEY1 starts with the item.
void PRILS1() {
    browse({
        .name = "Prils1",
        .title = "Browse Records",
        .place = {0, 0, 247, 140},
        .orders = {{IPR::KEY2}},
        .range = {{IPR::BILCODE, SHD::BILCODE}},
        .columns = {
            {"Invlist", IPR::INVLIST, 32, "n8.2"},
            {"Invcode", IPR::INVCODE, 80, "s20"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 0},
    });
}

}  // namespace zam
