object grmTarnwick: TgrmTarnwick
  Caption = 'Tarnwick'
  object btnCall: TButton
    Colour = clRed
  end
end
