#pragma once
// The two currencies of the world: what a buy zone takes and what the economy's wallet operations touch.

enum class MoneyType { Money = 0, Key = 1 };
