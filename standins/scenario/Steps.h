#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ovarin::standin {

class Stage;

/// Carries out the verb of a step, if it has one. Its "picks" and "expect" are the stage's business.
/// Throws for a key that does not belong to that verb.
void perform(Stage& stage, const nlohmann::json& step);

} // namespace ovarin::standin
