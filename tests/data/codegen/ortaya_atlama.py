---- Diyagram ----

def main():
    a = ov_bos
    w = ov_bos
    ov_girdi_oku("a", 1)  # 1: a
    a = ov_girdi(1, 0)
    w = 0  # 2: w=0
    # bu bölümün bağlantıları iç içe bir yapı kurmuyor: durum makinesi
    ov_durum = 3
    while ov_durum >= 0:
        if ov_durum == 3:
            if ov_deger(3, a) > 1:  # 3: a>1
                ov_durum = 5
            else:
                ov_durum = 4
        elif ov_durum == 5:
            ov_yaz(ov_metin(w))  # 5: w
            ov_durum = 6
        elif ov_durum == 6:
            w = ov_deger(6, ov_y15(w + 1))  # 6: w=w+1
            ov_durum = 4
        elif ov_durum == 4:
            if ov_deger(4, w) < 2:  # 4: w<2
                ov_durum = 5
            else:
                ov_durum = -3
    ov_yaz("son, " + ov_metin(w))  # 8: 'son',w
    return


main()
