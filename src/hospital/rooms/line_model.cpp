/*
 * Turns the line's four record vectors into pointer lists, the bottom step of the gathering done
 * by rooms and levels.
 */
#include "hospital/rooms/line_model.h"

using model_lists::Own;

std::vector<const BunkModel*> LineModel::Bunks() const { return Own(bunks); }
std::vector<const MinigameModel*> LineModel::Minigames() const { return Own(minigames); }
std::vector<const IdlePointModel*> LineModel::IdlePoints() const { return Own(idlePoints); }
std::vector<const VipAssistantStandModel*> LineModel::VipAssistants() const { return Own(vipAssistants); }
