#include "engine/backend/window.h"

int main() { return engine::RunWindow("Pennantry"); }
