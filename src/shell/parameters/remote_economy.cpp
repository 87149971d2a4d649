/*
 * Gives writers and readers the one RemoteEconomy of the run.
 */
#include "shell/parameters/remote_economy.h"

#include "engine/core/run_state.h"

RemoteEconomy& RemoteEconomy::Current() {
    return engine::RunState<RemoteEconomy>();
}
