object grmTarnwick: TgrmTarnwick
  BorderStyle = bsDialog
  Caption = 'Tarnwick'
  ClientHeight = 160
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '‚l‚r ‚oƒSƒVƒbƒN'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 12
  object lblErrorCode: TLabel
    Left = 0
    Top = 8
    Width = 53
    Height = 12
    Caption = 'ErrorCode:'
    FocusControl = edtErrorCode
  end
  object lblCopyRight: TLabel
    Left = 29
    Top = 124
    Width = 261
    Height = 12
    Alignment = taCenter
    AutoSize = False
    Caption = '@TARNWICK_COPYRIGHT_CAPTION@'
  end
  object lblCompiler: TLabel
    Left = 68
    Top = 140
    Width = 185
    Height = 12
    Alignment = taCenter
    AutoSize = False
    Caption = '@TARNWICK_COMPILER_CAPTION@'
  end
  object edtErrorCode: TEdit
    Left = 60
    Top = 4
    Width = 121
    Height = 20
    TabOrder = 0
  end
  object btnCall: TButton
    Left = 236
    Top = 4
    Width = 75
    Height = 25
    Caption = '&Call'
    TabOrder = 1
    OnClick = btnCallClick
  end
  object memMessage: TMemo
    Left = 4
    Top = 36
    Width = 309
    Height = 85
    ParentColor = True
    ReadOnly = True
    TabOrder = 2
    TabStop = False
    AccessibleName = 'Message'
  end
end
