// The program's one window: a box for the error code, the Call button and the box that
// shows what the system says about the code. Its layout is in Main.dfm.
#ifndef MainH
#define MainH

#include <Classes.hpp>
#include <Controls.hpp>
#include <Forms.hpp>
#include <StdCtrls.hpp>

class TgrmTarnwick : public TForm {
public: // Published: bound by name to the objects and handlers of Main.dfm.
    TEdit* edtErrorCode = nullptr;
    TButton* btnCall = nullptr;
    TMemo* memMessage = nullptr;
    TLabel* lblErrorCode = nullptr;
    TLabel* lblCopyRight = nullptr;
    TLabel* lblCompiler = nullptr;
    void btnCallClick(TObject* Sender);

public:
    explicit TgrmTarnwick(TComponent* Owner);

    static const TFormClassInfo Published;
};

extern TgrmTarnwick* grmTarnwick;

#endif
