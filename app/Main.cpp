/*
 * Binds the main window to its layout and does its one job. The Published table names each control
 * and the click handler, so the form loader can match them by name to the objects and events in
 * Main.dfm. A click reads the typed code, shows its message in the memo and gives focus back to
 * the code box.
 */
#include "Main.h"

#include "ErrorCodeReader.h"
#include "MessageText.h"

TgrmTarnwick* grmTarnwick = nullptr;

const TFormClassInfo TgrmTarnwick::Published{
    "TgrmTarnwick",
    "Main.dfm",
    {
        PublishedField<&TgrmTarnwick::edtErrorCode>("edtErrorCode"),
        PublishedField<&TgrmTarnwick::btnCall>("btnCall"),
        PublishedField<&TgrmTarnwick::memMessage>("memMessage"),
        PublishedField<&TgrmTarnwick::lblErrorCode>("lblErrorCode"),
        PublishedField<&TgrmTarnwick::lblCopyRight>("lblCopyRight"),
        PublishedField<&TgrmTarnwick::lblCompiler>("lblCompiler"),
    },
    {
        PublishedMethod<&TgrmTarnwick::btnCallClick>("btnCallClick"),
    },
};

TgrmTarnwick::TgrmTarnwick(TComponent* Owner) : TForm(Owner) { }

void TgrmTarnwick::btnCallClick(TObject* /*Sender*/)
{
    memMessage->SetText(ComposeMessageText(ErrorCodeFromText(edtErrorCode->GetText())));
    // Focus returns to the code box so the next code can be typed without clicking it first.
    edtErrorCode->SetFocus();
}
