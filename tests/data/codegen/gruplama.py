---- Diyagram ----

def main():
    x = ov_bos
    y = ov_bos
    z = ov_bos
    x = 10 - (3 - 2)  # 1: x=10-3-2 — dilin kuralı: işlemler sağdan gruplanır
    y = ov_deger(1, ov_bolum(7 + 8, 2))  # 1: y=7+8\2 — dilin kuralı: % ve \ işlemleri en son yapılır
    z = ov_deger(1, ov_y15(ov_y15(x * 2) - 1))  # 1: z=x*2-1
    ov_yaz("x:, " + ov_metin(x) + ", " + ov_metin(y) + ", " + ov_metin(z))  # 2: 'x:',x,y,z
    return


main()
