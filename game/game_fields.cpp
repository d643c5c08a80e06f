/*
 * Turns fields of the shared Management object into pairs of name and text, flags as "true" or
 * "false" and numbers in decimal, read afresh on each call.
 */
#include "game_fields.h"

#include "shell/Management.h"

std::vector<std::pair<std::string, std::string>> gameFields() {
    const Management* m = Management::sharedManagement();
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return {
        {"isSirenOn", flag(m->isSirenOn)},     {"isPopupOpen", flag(m->isPopupOpen)},
        {"catNo", std::to_string(m->catNo)},   {"missionNo", std::to_string(m->missionNo)},
        {"isModalOpen", flag(m->isModalOpen)}, {"isFirstTitle", flag(m->isFirstTitle)},
        {"adCount", std::to_string(m->adCount)},
    };
}
