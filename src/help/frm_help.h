#pragma once

#include "forms/Form.h"
#include "game/GameModule.h"

#include <cstdint>

namespace pakta {

// The rules and about window.
class frm_help : public Form {
    Q_OBJECT
public:
    explicit frm_help(GameModule& game = Game());

    void btn_help_Click(std::int16_t Index);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    GameModule& game_;
};

}  // namespace pakta
