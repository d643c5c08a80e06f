#include "mission3/burn_sp.h"

#include "station/prop.h"

burn_sp* burn_sp::gameWithName(const char* picture) { return makeProp<burn_sp>(picture); }

bool burn_sp::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}
